// The right-hand controls the wide and the compact header share: theme, favourites, account.
import { Link, useLocation, useNavigate } from 'react-router-dom';
import { useFavourites } from '../favourites/FavouritesProvider';
import { AccountIcon, HeartIcon, MoonIcon, SunIcon } from '../icons/icons';
import { useUser } from '../session/UserProvider';
import { useTheme } from '../theme/ThemeProvider';
import { favouritesLabel } from './navLinks';

export function ThemeButton() {
  const { theme, toggleTheme } = useTheme();
  const dark = theme === 'obsidian';
  return (
    <button
      type="button"
      className="nav-icon-button"
      aria-label={dark ? 'Switch to light mode' : 'Switch to dark mode'}
      title={dark ? 'Light mode' : 'Dark mode'}
      onClick={toggleTheme}
    >
      {dark ? <SunIcon /> : <MoonIcon />}
    </button>
  );
}

export function FavouritesHeart() {
  const { favouriteCount } = useFavourites();
  const { pathname } = useLocation();
  const lit = favouriteCount > 0 || pathname.startsWith('/favourites');
  return (
    <Link
      to="/favourites"
      className={`nav-heart${lit ? ' nav-heart-lit' : ''}`}
      aria-label={favouritesLabel(favouriteCount)}
    >
      <HeartIcon filled={lit} />
      {favouriteCount > 0 && <span className="nav-heart-count">{favouriteCount}</span>}
    </Link>
  );
}

/** "SIGN IN" when signed out, the account button when signed in, nothing while loading. */
export function AccountEntry({ open, onToggle }: { open: boolean; onToggle(): void }) {
  const { user, isLoading } = useUser();
  if (isLoading) return null;
  if (!user) {
    return (
      <Link to="/login" className="nav-sign-in">
        SIGN IN
      </Link>
    );
  }
  return (
    <div className="nav-dropdown">
      <button
        type="button"
        className={`nav-icon-button${open ? ' nav-icon-button-open' : ''}`}
        aria-label="Account"
        aria-expanded={open}
        aria-haspopup="true"
        onClick={onToggle}
      >
        <AccountIcon />
      </button>
      {open && (
        <div className="nav-panel nav-panel-right">
          <AccountDetails />
        </div>
      )}
    </div>
  );
}

/** Name, e-mail and the account actions, for the account panel and the compact menu. */
export function AccountDetails() {
  const { user, logout } = useUser();
  const navigate = useNavigate();
  if (!user) return null;
  // An unreachable service leaves the session as it is and the page where it was.
  const signOut = () =>
    logout().then(
      () => navigate('/login'),
      () => undefined,
    );
  return (
    <div className="nav-account">
      {user.name && <p className="nav-account-name">{user.name}</p>}
      <p className="nav-account-email">{user.email}</p>
      <div className="nav-panel-rule" />
      <Link to="/account" className="nav-panel-item">
        ACCOUNT
      </Link>
      <button type="button" className="nav-panel-item" onClick={() => void signOut()}>
        SIGN OUT
      </button>
    </div>
  );
}
