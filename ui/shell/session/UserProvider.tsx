// The signed-in user as a context service. Until accounts land every document is signed out;
// the shape is the one the header and the account pages read.
import { createContext, useContext, useMemo } from 'react';
import type { ReactNode } from 'react';

export interface SessionUser {
  name: string;
  email: string;
}

export interface UserContextValue {
  user: SessionUser | null;
  isLoading: boolean;
  refresh(): Promise<void>;
  logout(): Promise<void>;
}

const signedOut: UserContextValue = {
  user: null,
  isLoading: false,
  refresh: () => Promise.resolve(),
  logout: () => Promise.resolve(),
};

const UserContext = createContext<UserContextValue>(signedOut);

export function UserProvider({ children }: { children: ReactNode }) {
  const value = useMemo(() => signedOut, []);
  return <UserContext.Provider value={value}>{children}</UserContext.Provider>;
}

export function useUser(): UserContextValue {
  return useContext(UserContext);
}
