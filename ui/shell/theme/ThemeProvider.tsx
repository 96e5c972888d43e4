// The colour theme: light until the stored choice is read after the first render, so the first
// frame matches the splash; the host window's own theme follows so its frame matches the page.
import { createContext, useCallback, useContext, useEffect, useMemo, useState } from 'react';
import type { ReactNode } from 'react';
import { invoke } from '../../platform/host';
import { readStorage, writeStorage } from '../../platform/storage';

export type Theme = 'light' | 'obsidian';

export const THEME_KEY = 'qyl-theme';
export const OBSIDIAN_CLASS = 'theme-obsidian';

export interface ThemeContextValue {
  theme: Theme;
  toggleTheme(): void;
}

const ThemeContext = createContext<ThemeContextValue>({
  theme: 'light',
  toggleTheme: () => undefined,
});

/** Any stored value other than "obsidian" means light. */
export function storedTheme(value: string | null): Theme {
  return value === 'obsidian' ? 'obsidian' : 'light';
}

function applyTheme(theme: Theme): void {
  document.documentElement.classList.toggle(OBSIDIAN_CLASS, theme === 'obsidian');
  invoke('window_set_theme', { theme: theme === 'obsidian' ? 'dark' : 'light' }).catch(
    () => undefined,
  );
}

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setTheme] = useState<Theme>('light');

  useEffect(() => {
    const start = storedTheme(readStorage(THEME_KEY));
    setTheme(start);
    applyTheme(start);
  }, []);

  const toggleTheme = useCallback(() => {
    const next: Theme = theme === 'obsidian' ? 'light' : 'obsidian';
    setTheme(next);
    writeStorage(THEME_KEY, next);
    applyTheme(next);
  }, [theme]);

  const value = useMemo(() => ({ theme, toggleTheme }), [theme, toggleTheme]);
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  return useContext(ThemeContext);
}
