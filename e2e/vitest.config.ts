// End-to-end specs: the real application under a private Xvfb, one at a time (each launch is
// a full web engine, and the build machines have two cores).
import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  test: {
    include: ['specs/**/*.spec.ts'],
    globalSetup: ['harness/globalSetup.ts'],
    setupFiles: ['harness/setup.ts'],
    testTimeout: 90000,
    hookTimeout: 90000,
    fileParallelism: false,
    pool: 'forks',
    reporters: ['default'],
  },
});
