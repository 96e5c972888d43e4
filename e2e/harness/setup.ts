// Runs in each spec's worker: every application the specs launch uses the run's virtual display.
import { inject } from 'vitest';

process.env.DISPLAY = inject('display');
