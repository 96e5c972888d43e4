// Build and unit-test configuration of the web interface carried inside the desktop host.
import { defineConfig } from 'vitest/config';
import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';
import type { Plugin } from 'vite';
import { APP_VERSION } from './shell/version';

const root = fileURLToPath(new URL('.', import.meta.url));

// The document carries the version before any script runs (the splash shows it).
const documentVersion: Plugin = {
  name: 'quillory-document-version',
  transformIndexHtml: (html) => html.replaceAll('%APP_VERSION%', APP_VERSION),
};

/**
 * The page's Content-Security-Policy. The page shows prose and names that came from outside and
 * holds a bridge that can write files, so no script runs but our own files and the document's
 * own head script (allowed by its hash, computed here from the document as built); inline
 * styles stay allowed, since prose carries alignment and colour. The content service's address
 * is a setting, hence any http(s) for connections and images.
 */
function contentSecurityPolicy(scriptHashes: readonly string[]): string {
  const hashes = scriptHashes.map((hash) => `'sha256-${hash}'`).join(' ');
  return [
    "default-src 'self' app:",
    `script-src 'self' app: ${hashes} https://www.googletagmanager.com`,
    "style-src 'self' app: 'unsafe-inline'",
    "img-src 'self' app: data: blob: http: https:",
    "font-src 'self' app: data:",
    "connect-src 'self' app: http: https: ws: wss:",
    "worker-src 'self' app: blob:",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    "frame-src 'none'",
  ].join('; ');
}

const documentPolicy: Plugin = {
  name: 'quillory-document-policy',
  transformIndexHtml: {
    order: 'post',
    handler: (html) => {
      const inline = [...html.matchAll(/<script(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/g)];
      const hashes = inline.map((match) => createHash('sha256').update(match[1]).digest('base64'));
      const meta = `<meta http-equiv="Content-Security-Policy" content="${contentSecurityPolicy(hashes)}" />`;
      return html.replace(/<head>/, `<head>\n    ${meta}`);
    },
  },
};

export default defineConfig({
  plugins: [documentVersion, documentPolicy],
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
