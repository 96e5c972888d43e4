// Starts the virtual display once for every end-to-end spec.
import type { TestProject } from 'vitest/node';
import { startVirtualDisplay } from './display';

declare module 'vitest' {
  export interface ProvidedContext {
    display: string;
  }
}

export default async function setup(project: TestProject) {
  const display = await startVirtualDisplay();
  project.provide('display', display.display);
  return async () => {
    await display.stop();
  };
}
