// Real mouse drags on the application's window: xdotool moves the X pointer, so the web engine
// sees a native drag (HTML5 drag events included) exactly as it does for a writer's mouse.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function xdotool(args: string[], env: NodeJS.ProcessEnv): Promise<string> {
  const { stdout } = await run('xdotool', args, { env });
  return stdout.trim();
}

export interface Point {
  x: number;
  y: number;
}

/** The window's top-left corner and size on the screen. */
export async function windowGeometry(windowId: string, env: NodeJS.ProcessEnv) {
  const shell = await xdotool(['getwindowgeometry', '--shell', windowId], env);
  const values = Object.fromEntries(
    shell.split('\n').map((line) => {
      const [key, value] = line.split('=');
      return [key, Number(value)];
    }),
  );
  return { x: values.X, y: values.Y, width: values.WIDTH, height: values.HEIGHT };
}

/**
 * Press at `from`, move in small steps to `to` (pausing there so the page sees the pointer over
 * its target) and release. Points are on the screen.
 */
export async function dragOnScreen(
  windowId: string,
  from: Point,
  to: Point,
  env: NodeJS.ProcessEnv,
): Promise<void> {
  await xdotool(['windowfocus', '--sync', windowId], env);
  await xdotool(['mousemove', '--sync', String(from.x), String(from.y)], env);
  await pause(80);
  await xdotool(['mousedown', '1'], env);
  await pause(80);
  // A few short moves first: the drag starts once the pointer has left a small threshold.
  for (let i = 1; i <= 4; i += 1) {
    await xdotool(['mousemove', String(from.x + i * 4), String(from.y + i * 3)], env);
    await pause(40);
  }
  const steps = 12;
  for (let i = 1; i <= steps; i += 1) {
    const x = Math.round(from.x + ((to.x - from.x) * i) / steps);
    const y = Math.round(from.y + ((to.y - from.y) * i) / steps);
    await xdotool(['mousemove', String(x), String(y)], env);
    await pause(30);
  }
  await pause(250);
  await xdotool(['mousemove', String(to.x + 1), String(to.y)], env);
  await pause(250);
  await xdotool(['mouseup', '1'], env);
  await pause(150);
}
