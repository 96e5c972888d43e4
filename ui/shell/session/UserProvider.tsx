// The signed-in user as a context service: resolved once when the document starts (from the
// stored token and the service's cookie), again after a sign-in, and cleared by signing out.
import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
} from 'react';
import type { ReactNode } from 'react';
import { removeStorage } from '../../platform/storage';
import { AUTH_TOKEN_KEY } from './requestRewrite';
import { endSession, fetchCurrentUser } from './sessionRequests';
import type { SessionUser } from './userRecord';

export type { SessionUser } from './userRecord';

export interface UserContextValue {
  /** The signed-in user, or null when signed out or not known yet. */
  user: SessionUser | null;
  /** True until the first answer about the user (or its failure). */
  isLoading: boolean;
  /** Asks the service again who is signed in. */
  refresh(): Promise<void>;
  /**
   * Signs out: the service ends the session, then the stored token and the user are cleared.
   * Rejects, clearing nothing, when the service cannot be reached.
   */
  logout(): Promise<void>;
}

const UserContext = createContext<UserContextValue>({
  user: null,
  isLoading: true,
  refresh: () => Promise.resolve(),
  logout: () => Promise.resolve(),
});

export function UserProvider({ children }: { children: ReactNode }) {
  const [user, setUser] = useState<SessionUser | null>(null);
  const [isLoading, setLoading] = useState(true);
  // Every load and every sign-out starts a new generation; an answer that arrives for an older
  // one is dropped, so a slow "who am I" cannot bring back a user who has just signed out, and
  // two overlapping loads cannot finish in the wrong order.
  const generation = useRef(0);

  const refresh = useCallback(async () => {
    const mine = ++generation.current;
    const next = await fetchCurrentUser();
    if (mine === generation.current) setUser(next);
    setLoading(false);
  }, []);

  const logout = useCallback(async () => {
    await endSession();
    generation.current++;
    removeStorage(AUTH_TOKEN_KEY);
    setUser(null);
  }, []);

  useEffect(() => {
    void refresh();
  }, [refresh]);

  const value = useMemo(
    () => ({ user, isLoading, refresh, logout }),
    [user, isLoading, refresh, logout],
  );
  return <UserContext.Provider value={value}>{children}</UserContext.Provider>;
}

export function useUser(): UserContextValue {
  return useContext(UserContext);
}
