// The card search as a hook: the service answers for the field's text, kept to the latest text.
import { useEffect, useRef, useState } from 'react';
import { contentUrl } from '../../../shell';
import { CardSearch } from './cardSearch';
import type { SearchState } from './cardSearch';

export function useServiceSearch(text: string): SearchState {
  const [state, setState] = useState<SearchState>({ status: 'idle' });
  const search = useRef<CardSearch | null>(null);
  useEffect(() => {
    const instance = new CardSearch((path, init) => fetch(contentUrl(path), init), setState);
    search.current = instance;
    return () => {
      instance.dispose();
      search.current = null;
    };
  }, []);
  useEffect(() => {
    search.current?.setText(text);
  }, [text]);
  return state;
}
