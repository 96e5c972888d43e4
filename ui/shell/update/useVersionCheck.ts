// Asks the content service, once per document, whether a newer version is out.
import { useEffect, useState } from 'react';
import { contentUrl } from '../config';
import { APP_VERSION } from '../version';
import { updateNoticeFor } from './versionCompare';
import type { UpdateNotice } from './versionCompare';

let answer: Promise<UpdateNotice> | null = null;

function checkOnce(): Promise<UpdateNotice> {
  // A plain request to the absolute address: no session header goes with it.
  answer ??= fetch(contentUrl('/api/version'))
    .then((response) => (response.ok ? response.json() : null))
    .then((body: unknown) => updateNoticeFor(body, APP_VERSION))
    .catch((): UpdateNotice => ({ kind: 'none' }));
  return answer;
}

export function useVersionCheck(): UpdateNotice {
  const [notice, setNotice] = useState<UpdateNotice>({ kind: 'none' });
  useEffect(() => {
    let live = true;
    void checkOnce().then((result) => {
      if (live) setNotice(result);
    });
    return () => {
      live = false;
    };
  }, []);
  return notice;
}
