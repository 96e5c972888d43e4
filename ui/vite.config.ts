// Build and unit-test configuration of the web interface carried inside the desktop host.
import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import type { Plugin } from 'vite';
import { APP_VERSION } from './shell/version';

const root = fileURLToPath(new URL('.', import.meta.url));

// The document carries the version before any script runs (the splash shows it).
const documentVersion: Plugin = {
  name: 'quillory-document-version',
  transformIndexHtml: (html) => html.replaceAll('%APP_VERSION%', APP_VERSION),
};

export default defineConfig({
  plugins: [documentVersion],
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
