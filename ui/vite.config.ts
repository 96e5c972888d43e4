// Build and unit-test configuration of the web interface carried inside the desktop host.
import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('.', import.meta.url));

export default defineConfig({
  root,
  base: '/',
  publicDir: fileURLToPath(new URL('../assets/public', import.meta.url)),
  esbuild: { jsx: 'automatic' },
  build: {
    // The host embeds Qt 6.4's web engine, which is Chromium 102.
    target: 'chrome102',
    outDir: fileURLToPath(new URL('../build/ui-dist', import.meta.url)),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 2048,
  },
  test: {
    root,
    include: ['**/*.test.ts', '**/*.test.tsx'],
    environment: 'node',
  },
});
