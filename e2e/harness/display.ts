// A private virtual display (Xvfb) for the whole end-to-end run.
import { spawn } from 'node:child_process';
import type { ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { waitFor } from './ports';

export interface VirtualDisplay {
  display: string;
  stop(): Promise<void>;
}

function freeDisplayNumber(): number {
  for (let n = 90; n < 200; n++) {
    if (!existsSync(`/tmp/.X11-unix/X${n}`) && !existsSync(`/tmp/.X${n}-lock`)) return n;
  }
  throw new Error('No free X display number between :90 and :199');
}

export async function startVirtualDisplay(): Promise<VirtualDisplay> {
  const number = freeDisplayNumber();
  const xvfb: ChildProcess = spawn(
    'Xvfb',
    [`:${number}`, '-screen', '0', '1920x1200x24', '-nolisten', 'tcp', '-ac'],
    { stdio: 'ignore' },
  );
  let exited = false;
  xvfb.on('exit', () => {
    exited = true;
  });
  await waitFor(`Xvfb on :${number}`, async () => {
    if (exited) throw new Error('Xvfb exited');
    return existsSync(`/tmp/.X11-unix/X${number}`) ? true : undefined;
  });
  return {
    display: `:${number}`,
    stop: () =>
      new Promise<void>((resolve) => {
        if (exited) return resolve();
        xvfb.once('exit', () => resolve());
        xvfb.kill('SIGTERM');
      }),
  };
}
