// Real key presses on the application's window (page key events do not reach native menu
// accelerators): xdotool on the run's virtual display.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

async function xdotool(args: string[], env: NodeJS.ProcessEnv): Promise<string> {
  const { stdout } = await run('xdotool', args, { env });
  return stdout.trim();
}

/** The X window of a process whose title matches `title` (a regular expression). */
export async function findWindow(pid: number, title: string, env: NodeJS.ProcessEnv) {
  // Only mapped windows: Qt also keeps unmapped helper windows with the same title.
  const ids = await xdotool(
    ['search', '--sync', '--onlyvisible', '--pid', String(pid), '--name', title],
    env,
  );
  const id = ids.split('\n').filter(Boolean).pop();
  if (!id) throw new Error(`No window titled ${title} for process ${pid}`);
  return id;
}

/** Focuses the window and types the key combination, e.g. "ctrl+1" or "ctrl+alt+shift+d". */
export async function pressKeys(windowId: string, keys: string, env: NodeJS.ProcessEnv) {
  await xdotool(['windowfocus', '--sync', windowId], env);
  await xdotool(['key', '--clearmodifiers', keys], env);
}
