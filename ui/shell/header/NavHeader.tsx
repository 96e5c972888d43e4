// The navigation header of the library, help and sign-in pages: the full bar from 768 points
// of window width, a compact bar with a menu below that.
import { useEffect, useRef, useState } from 'react';
import { Link, useLocation } from 'react-router-dom';
import { CloseIcon, MenuIcon } from '../icons/icons';
import { useUser } from '../session/UserProvider';
import { AccountDetails, AccountEntry, FavouritesHeart, ThemeButton } from './HeaderActions';
import { COMPACT_HEADER_QUERY, PRIMARY_LINKS, TOOLS_LINKS, isCurrent } from './navLinks';
import type { NavLink } from './navLinks';
import { useMediaQuery } from './useMediaQuery';
import './header.css';

type OpenPanel = 'tools' | 'account' | 'menu' | null;

function Brand() {
  return (
    <Link to="/" className="nav-brand" aria-label="Quillory home">
      <img src="/quillory-logo.png" alt="" width={26} height={26} />
      <span>Quillory</span>
    </Link>
  );
}

function HeaderLink({ link, pathname }: { link: NavLink; pathname: string }) {
  const current = isCurrent(pathname, link.to);
  return (
    <Link
      to={link.to}
      className={`nav-link${current ? ' nav-link-current' : ''}`}
      aria-current={current ? 'page' : undefined}
    >
      {link.label}
    </Link>
  );
}

function ToolsMenu({
  open,
  onToggle,
  pathname,
}: {
  open: boolean;
  onToggle(): void;
  pathname: string;
}) {
  const current = TOOLS_LINKS.some((link) => isCurrent(pathname, link.to));
  return (
    <div className="nav-dropdown">
      <button
        type="button"
        className={`nav-link nav-tools${current ? ' nav-link-current' : ''}`}
        aria-expanded={open}
        aria-haspopup="true"
        onClick={onToggle}
      >
        TOOLS <span className="nav-caret">{open ? '▲' : '▼'}</span>
      </button>
      {open && (
        <div className="nav-panel">
          {TOOLS_LINKS.map((link) => (
            <Link
              key={link.to}
              to={link.to}
              className={`nav-panel-item${isCurrent(pathname, link.to) ? ' nav-panel-item-current' : ''}`}
            >
              {link.label}
            </Link>
          ))}
        </div>
      )}
    </div>
  );
}

function CompactMenu({ pathname }: { pathname: string }) {
  const { user } = useUser();
  const item = (link: NavLink) => (
    <Link
      key={link.to}
      to={link.to}
      className={`nav-menu-item${isCurrent(pathname, link.to) ? ' nav-menu-item-current' : ''}`}
    >
      {link.label}
    </Link>
  );
  return (
    <nav className="nav-menu" aria-label="Menu">
      {PRIMARY_LINKS.map(item)}
      <p className="nav-menu-section">Tools</p>
      {TOOLS_LINKS.map(item)}
      {user && (
        <>
          <p className="nav-menu-section">Account</p>
          <AccountDetails />
        </>
      )}
    </nav>
  );
}

export function NavHeader() {
  const { pathname } = useLocation();
  const compact = useMediaQuery(COMPACT_HEADER_QUERY);
  const [open, setOpen] = useState<OpenPanel>(null);
  const header = useRef<HTMLElement>(null);
  const toggle = (panel: Exclude<OpenPanel, null>) => () =>
    setOpen((current) => (current === panel ? null : panel));

  // Drop-downs close when the page changes, when the layout switches, and on a press elsewhere.
  useEffect(() => setOpen(null), [pathname, compact]);
  useEffect(() => {
    if (open === null) return;
    const onPress = (event: PointerEvent) => {
      if (!(event.target instanceof Node) || !header.current?.contains(event.target)) setOpen(null);
    };
    document.addEventListener('pointerdown', onPress, true);
    return () => document.removeEventListener('pointerdown', onPress, true);
  }, [open]);

  return (
    <header ref={header} className={`nav-header${compact ? ' nav-header-compact' : ''}`}>
      <div className="nav-bar">
        {compact && (
          <button
            type="button"
            className="nav-icon-button"
            aria-label={open === 'menu' ? 'Close menu' : 'Open menu'}
            aria-expanded={open === 'menu'}
            onClick={toggle('menu')}
          >
            {open === 'menu' ? <CloseIcon /> : <MenuIcon />}
          </button>
        )}
        <Brand />
        {!compact && (
          <nav className="nav-links" aria-label="Main">
            {PRIMARY_LINKS.map((link) => (
              <HeaderLink key={link.to} link={link} pathname={pathname} />
            ))}
            <ToolsMenu open={open === 'tools'} onToggle={toggle('tools')} pathname={pathname} />
          </nav>
        )}
        <div className="nav-actions">
          <AccountEntry open={open === 'account'} onToggle={toggle('account')} />
          <FavouritesHeart />
          <ThemeButton />
        </div>
      </div>
      {compact && open === 'menu' && <CompactMenu pathname={pathname} />}
    </header>
  );
}
