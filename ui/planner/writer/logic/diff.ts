// Track Changes: the prose as the writer opened it against the prose now, line by line and,
// inside a changed line, word by word. Lines are aligned by their longest common subsequence;
// tokens (runs of non-space and runs of space) likewise, an insertion winning a tie.
//
// Both comparisons are quadratic, so each first sets aside what the two sides share at the
// front and the back, and a middle still too large to tabulate is shown as removed then added:
// a long single-paragraph beat shows a coarser comparison instead of freezing the window.

export type DiffKind = 'same' | 'added' | 'removed';

export interface DiffPiece {
  kind: DiffKind;
  text: string;
}

/** One shown line: its pieces in order (an empty list is an empty line). */
export type DiffLine = DiffPiece[];

export type DiffResult =
  { kind: 'empty' } | { kind: 'unchanged' } | { kind: 'changes'; lines: DiffLine[] };

/** Cells of the longest-common-subsequence table one comparison may fill. */
export const DIFF_CELL_BUDGET = 4_000_000;

type Step<T> = { kind: DiffKind; item: T };

/**
 * The edit script turning `before` into `after`: common front and back kept, the middle by
 * longest common subsequence, or removed-then-added when it would exceed `budget` cells.
 */
export function alignSequences<T>(
  before: readonly T[],
  after: readonly T[],
  budget = DIFF_CELL_BUDGET,
): Step<T>[] {
  let start = 0;
  while (start < before.length && start < after.length && before[start] === after[start]) start++;
  let endB = before.length;
  let endA = after.length;
  while (endB > start && endA > start && before[endB - 1] === after[endA - 1]) {
    endB--;
    endA--;
  }
  const steps: Step<T>[] = before.slice(0, start).map((item) => ({ kind: 'same', item }));
  const midB = before.slice(start, endB);
  const midA = after.slice(start, endA);
  const rows = midB.length;
  const cols = midA.length;
  if ((rows + 1) * (cols + 1) > budget) {
    for (const item of midB) steps.push({ kind: 'removed', item });
    for (const item of midA) steps.push({ kind: 'added', item });
  } else {
    // remaining[i][j]: the subsequence length shared by midB from i and midA from j.
    const width = cols + 1;
    const remaining = new Uint32Array((rows + 1) * width);
    for (let i = rows - 1; i >= 0; i--) {
      for (let j = cols - 1; j >= 0; j--) {
        remaining[i * width + j] =
          midB[i] === midA[j]
            ? remaining[(i + 1) * width + j + 1] + 1
            : Math.max(remaining[(i + 1) * width + j], remaining[i * width + j + 1]);
      }
    }
    let i = 0;
    let j = 0;
    while (i < rows || j < cols) {
      if (i < rows && j < cols && midB[i] === midA[j]) {
        steps.push({ kind: 'same', item: midB[i] });
        i++;
        j++;
      } else if (
        j < cols &&
        (i >= rows || remaining[i * width + j + 1] >= remaining[(i + 1) * width + j])
      ) {
        steps.push({ kind: 'added', item: midA[j] });
        j++;
      } else {
        steps.push({ kind: 'removed', item: midB[i] });
        i++;
      }
    }
  }
  for (const item of before.slice(endB)) steps.push({ kind: 'same', item });
  return steps;
}

function tokens(line: string): string[] {
  return line.match(/\S+|\s+/g) ?? [];
}

/** Neighbouring pieces of one kind as one piece. */
function merged(pieces: DiffPiece[]): DiffPiece[] {
  const out: DiffPiece[] = [];
  for (const piece of pieces) {
    const last = out[out.length - 1];
    if (last && last.kind === piece.kind) last.text += piece.text;
    else out.push({ ...piece });
  }
  return out;
}

/** One changed line against its counterpart, token by token. */
export function diffLine(before: string, after: string, budget = DIFF_CELL_BUDGET): DiffLine {
  return merged(
    alignSequences(tokens(before), tokens(after), budget).map((step) => ({
      kind: step.kind,
      text: step.item,
    })),
  );
}

/** The opening version against the current text, both plain text with one line per block. */
export function diffProse(before: string, after: string, budget = DIFF_CELL_BUDGET): DiffResult {
  const opened = before.trim();
  const now = after.trim();
  if (opened === '' && now === '') return { kind: 'empty' };
  if (opened === now) return { kind: 'unchanged' };
  const steps = alignSequences(opened.split('\n'), now.split('\n'), budget);
  const lines: DiffLine[] = [];
  const whole = (kind: DiffKind, text: string): DiffLine => (text === '' ? [] : [{ kind, text }]);
  // Lines removed and added between two shared lines are paired in order: a pair is one line
  // changed (compared word by word); the rest were removed or added whole.
  let removed: string[] = [];
  let added: string[] = [];
  const flush = () => {
    const paired = Math.min(removed.length, added.length);
    for (let k = 0; k < paired; k++) lines.push(diffLine(removed[k], added[k], budget));
    for (const line of removed.slice(paired)) lines.push(whole('removed', line));
    for (const line of added.slice(paired)) lines.push(whole('added', line));
    removed = [];
    added = [];
  };
  for (const step of steps) {
    if (step.kind === 'same') {
      flush();
      lines.push(whole('same', step.item));
    } else if (step.kind === 'removed') removed.push(step.item);
    else added.push(step.item);
  }
  flush();
  return { kind: 'changes', lines };
}
