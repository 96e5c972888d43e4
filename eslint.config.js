// Lint rules for the interface and the end-to-end specs, including the folder boundaries of the
// interface (see `folderBoundaries` below).
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';

const repoRoot = path.dirname(fileURLToPath(import.meta.url));

/** Folders of ui/ whose every subfolder is a feature of its own. */
const featureGroups = ['planner', 'engines', 'library'];
/** Folders that import nothing of ours from outside themselves. */
const closedFolders = {
  'ui/platform': 'The platform layer imports nothing of ours.',
  'ui/planner/model': 'The project model imports only other pure model modules.',
};

/**
 * The folder a file of the interface belongs to: a feature (`ui/planner/board`,
 * `ui/engines/<x>`, `ui/library/<x>`), `ui/shell`, `ui/platform` or `ui/app`. Files outside those
 * (the build's own configuration beside the document) belong to none.
 */
function folderOf(relativePath) {
  const parts = relativePath.split('/');
  if (parts[0] !== 'ui' || parts.length < 2 || (parts.length === 2 && parts[1].includes('.'))) {
    return null;
  }
  return parts.slice(0, featureGroups.includes(parts[1]) ? 3 : 2).join('/');
}

const asImportPath = (from, to) => {
  const relative = path.posix.relative(from, to);
  return relative.startsWith('.') ? relative : `./${relative}`;
};

/**
 * The dependency direction of the interface, checked on where each relative import lands:
 * - the platform layer and the project model import nothing outside themselves;
 * - the shell imports only the platform layer, never a feature nor the application;
 * - nothing imports the application: it is the root that assembles every feature's pages;
 * - the shell and the features are entered only through their folder's index, so a folder's
 *   internals can change without reaching into its users; the platform layer's modules are
 *   its public surface and are named directly.
 */
const folderBoundaries = {
  meta: {
    type: 'problem',
    schema: [],
    messages: {
      closed: '{{reason}}',
      shell: 'The shell imports no feature and not the application (only the platform layer).',
      app: 'Nothing imports the application: it is the root that assembles the pages.',
      deep: "Go through the folder's index: import from '{{entry}}'.",
    },
  },
  create(context) {
    const file = path.relative(repoRoot, context.filename).split(path.sep).join('/');
    const from = folderOf(file);
    if (!from) return {};
    const check = (node) => {
      const spec = node?.value;
      if (typeof spec !== 'string' || !spec.startsWith('.')) return;
      const target = path.posix.join(path.posix.dirname(file), spec).replace(/\/$/, '');
      const to = folderOf(target);
      if (to === from) return;
      if (closedFolders[from]) {
        context.report({ node, messageId: 'closed', data: { reason: closedFolders[from] } });
      } else if (to === null || to === 'ui/platform') {
        // Assets, the build's configuration and the platform layer's modules.
      } else if (to === 'ui/app') {
        context.report({ node, messageId: 'app' });
      } else if (from === 'ui/shell') {
        context.report({ node, messageId: 'shell' });
      } else if (target.replace(/\/index(\.tsx?)?$/, '') !== to) {
        // Style sheets are a folder's own business but carry no code to hide.
        if (/\.css$/.test(spec)) return;
        const entry = asImportPath(path.posix.dirname(file), to);
        context.report({ node, messageId: 'deep', data: { entry } });
      }
    };
    return {
      ImportDeclaration: (node) => check(node.source),
      ExportNamedDeclaration: (node) => check(node.source),
      ExportAllDeclaration: (node) => check(node.source),
      ImportExpression: (node) => check(node.source.type === 'Literal' ? node.source : null),
    };
  },
};

export default tseslint.config(
  { ignores: ['build/**', 'node_modules/**', 'ui/dist/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['ui/**/*.{ts,tsx}'],
    plugins: {
      'react-hooks': reactHooks,
      quillory: { rules: { 'folder-boundaries': folderBoundaries } },
    },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/consistent-type-imports': 'error',
      '@typescript-eslint/no-explicit-any': 'error',
      'quillory/folder-boundaries': 'error',
    },
  },
  {
    files: ['ui/planner/model/**/*.ts'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              group: ['react', 'react-dom', 'react-router-dom'],
              message: 'The project model is pure: no React.',
            },
          ],
        },
      ],
    },
  },
  {
    files: ['e2e/**/*.{ts,mjs,js}'],
    languageOptions: { globals: { process: 'readonly', console: 'readonly' } },
  },
);
