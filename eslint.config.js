// Lint rules for the interface and the end-to-end specs, including the folder boundaries:
// the project model and the platform layer must stay free of feature code.
import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';

const featureFolders = ['shell', 'planner', 'engines', 'library'];
const plannerFeatureFolders = ['workspace', 'board', 'writer', 'output', 'aids'];
const folderPatterns = (names) => names.flatMap((f) => [`**/${f}`, `**/${f}/**`]);

export default tseslint.config(
  { ignores: ['build/**', 'node_modules/**', 'ui/dist/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['ui/**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/consistent-type-imports': 'error',
      '@typescript-eslint/no-explicit-any': 'error',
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
            {
              group: folderPatterns([
                'platform',
                'shell',
                'engines',
                'library',
                ...plannerFeatureFolders,
              ]),
              message: 'The project model imports only other pure model modules.',
            },
          ],
        },
      ],
    },
  },
  {
    files: ['ui/platform/**/*.ts'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              group: ['../*', ...folderPatterns(featureFolders)],
              message: 'The platform layer imports nothing of ours.',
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
