// One row of the probe's result list: a scene with its label, track, matched fields and snippet,
// or a character entry with its kind and snippet.
import { memo } from 'react';
import type { CharacterEntryKind, ProbeCharacterResult, ProbeSceneResult } from '../logic';
import { nameColour } from '../../model';
import { snippetParts } from './highlight';

export type ProbeItem =
  { kind: 'scene'; result: ProbeSceneResult } | { kind: 'character'; result: ProbeCharacterResult };

const KIND_LABELS: Record<CharacterEntryKind, string> = {
  motivation: 'Motivation',
  fact: 'Fact',
  backstory: 'Backstory',
};

const UNTITLED = '(untitled)';

function Marked({ text, query }: { text: string; query: string }) {
  return (
    <>
      {snippetParts(text, query).map((part, index) =>
        part.match ? (
          <mark key={index} className="probe-mark">
            {part.text}
          </mark>
        ) : (
          part.text
        ),
      )}
    </>
  );
}

export interface ProbeRowProps {
  item: ProbeItem;
  index: number;
  id: string;
  query: string;
  selected: boolean;
  /** Whether the results span boards, so each scene says which board it is on. */
  showBoard: boolean;
  /** The pointer moved over the row, to these client coordinates. */
  onPoint(index: number, x: number, y: number): void;
  onOpen(index: number): void;
}

/** Memoised: moving the selection redraws the two rows it leaves and enters, not the whole list. */
export const ProbeRow = memo(function ProbeRow({
  item,
  index,
  id,
  query,
  selected,
  showBoard,
  onPoint,
  onOpen,
}: ProbeRowProps) {
  return (
    <li
      id={id}
      role="option"
      aria-selected={selected}
      className={`probe-row probe-row-${item.kind}${selected ? ' is-selected' : ''}`}
      onMouseMove={(event) => onPoint(index, event.clientX, event.clientY)}
      onClick={() => onOpen(index)}
    >
      {item.kind === 'scene' ? (
        <SceneRow result={item.result} query={query} showBoard={showBoard} />
      ) : (
        <CharacterRow result={item.result} query={query} />
      )}
      <span className="probe-row-enter" aria-hidden="true">
        ↵
      </span>
    </li>
  );
});

function SceneRow({
  result,
  query,
  showBoard,
}: {
  result: ProbeSceneResult;
  query: string;
  showBoard: boolean;
}) {
  // When the title is the first field that matched, the snippet would only repeat it.
  const titleFirst = result.fields[0] === 'title';
  const where = [result.trackTitle, showBoard ? result.boardName : null].filter(Boolean);
  return (
    <>
      <span className="probe-label">{result.label}</span>
      <span className="probe-row-body">
        <span className="probe-row-head">
          <span className={`probe-row-title${result.title === UNTITLED ? ' is-untitled' : ''}`}>
            <Marked text={result.title} query={query} />
          </span>
          {where.length > 0 && <span className="probe-row-where">{where.join(' · ')}</span>}
          <span className="probe-chips">
            {result.fields.map((field) => (
              <span key={field} className="probe-chip">
                {field}
              </span>
            ))}
          </span>
        </span>
        {!titleFirst && (
          <span className="probe-snippet">
            <Marked text={result.snippet} query={query} />
          </span>
        )}
      </span>
    </>
  );
}

function CharacterRow({ result, query }: { result: ProbeCharacterResult; query: string }) {
  return (
    <>
      <span
        className="probe-avatar"
        style={{ backgroundColor: nameColour(result.name) }}
        aria-hidden="true"
      >
        {Array.from(result.name.trim())[0]?.toUpperCase() ?? '?'}
      </span>
      <span className="probe-row-body">
        <span className="probe-row-head">
          <span className="probe-row-title">{result.name}</span>
          <span className={`probe-kind probe-kind-${result.kind}`}>{KIND_LABELS[result.kind]}</span>
        </span>
        <span className="probe-snippet probe-snippet-long">
          <Marked text={result.snippet} query={query} />
        </span>
      </span>
    </>
  );
}
