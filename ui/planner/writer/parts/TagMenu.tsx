// The story-tag menus: "Marked text" over a tag (remove it), and "Tag selected text as…" over a
// selection, whose sections list the records to tag with or the forms that make a new one.
// Everything taken from the prose or the records is drawn as text.
import { useEffect, useRef, useState } from 'react';
import type { ReactNode } from 'react';
import {
  BACKSTORY_CATEGORIES,
  DEFAULT_BACKSTORY_CATEGORY,
  DEFAULT_FACT_CATEGORY,
  FACT_CATEGORIES,
  KNOWLEDGE_TYPES,
  MOTIVATION_TYPES,
  PLANT_TYPES,
  QUESTION_TYPES,
  vocabularyEntry,
} from '../../model';
import type { VocabularyEntry } from '../../model';
import type { StoryTag } from '../logic/storyTags';
import {
  characterTagId,
  newCharacterNote,
  newKnowledgeItem,
  newMotivation,
  newPlant,
  newStoryQuestion,
  plantTouches,
  questionTouches,
  shortLabel,
} from '../logic/storyTags';
import type { StoryLink } from '../plannerLink';

export type TagMenuState =
  | { kind: 'marked'; x: number; y: number; tag: Element }
  | { kind: 'selection'; x: number; y: number; text: string };

type View =
  | 'root'
  | 'questions'
  | 'plants'
  | 'motivations'
  | 'fact'
  | 'backstory'
  | 'knowledge'
  | 'new-question'
  | 'new-plant';

function Chips({
  list,
  value,
  onChange,
  all,
}: {
  list: readonly VocabularyEntry[];
  value: string;
  onChange(key: string): void;
  all?: boolean;
}) {
  return (
    <div className="bw-chips">
      {all && (
        <button type="button" className={value === '' ? 'is-on' : ''} onClick={() => onChange('')}>
          All
        </button>
      )}
      {list.map((entry) => (
        <button
          key={entry.key}
          type="button"
          className={value === entry.key ? 'is-on' : ''}
          style={{ ['--chip' as string]: entry.colour }}
          onClick={() => onChange(entry.key)}
        >
          {entry.label}
        </button>
      ))}
    </div>
  );
}

function Back({ onBack, title }: { onBack(): void; title: string }) {
  return (
    <div className="bw-menu-title">
      <button type="button" className="bw-menu-back" aria-label="Back" onClick={onBack}>
        ‹
      </button>
      {title}
    </div>
  );
}

export interface TagMenuProps {
  state: TagMenuState;
  link: StoryLink;
  chars: string[];
  onTag(tag: StoryTag): void;
  onRemove(tag: Element): void;
  onClose(): void;
}

export function TagMenu({ state, link, chars, onTag, onRemove, onClose }: TagMenuProps) {
  const box = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<View>('root');
  const [filter, setFilter] = useState('');
  const [typed, setTyped] = useState('');
  const [type, setType] = useState('');
  const [person, setPerson] = useState('');
  useEffect(() => {
    const onDown = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) onClose();
    };
    document.addEventListener('mousedown', onDown, true);
    return () => document.removeEventListener('mousedown', onDown, true);
  }, [onClose]);

  const go = (next: View, defaultType = '') => {
    setView(next);
    setFilter('');
    setTyped('');
    setType(defaultType);
    setPerson(next === 'fact' || next === 'backstory' ? (link.characters()[0] ?? '') : '');
  };
  const now = Date.now();
  const text = state.kind === 'selection' ? state.text : '';
  const place = link.place;

  let body: ReactNode;
  if (state.kind === 'marked') {
    body = (
      <>
        <div className="bw-menu-title">Marked text</div>
        <button type="button" className="bw-menu-item" onClick={() => onRemove(state.tag)}>
          Remove tag
        </button>
      </>
    );
  } else if (view === 'root') {
    const questions = link.questions().filter((q) => questionTouches(q, place.slot));
    const plants = link.plants().filter((p) => plantTouches(p, place.slot));
    body = (
      <>
        <div className="bw-menu-title">Tag selected text as…</div>
        <div className="bw-menu-section">Plot and Structure</div>
        <button type="button" className="bw-menu-item" onClick={() => go('questions')}>
          Story Questions <span className="bw-menu-count">{questions.length}</span>
        </button>
        <button type="button" className="bw-menu-item" onClick={() => go('plants')}>
          Plants &amp; Pay-offs <span className="bw-menu-count">{plants.length}</span>
        </button>
        <div className="bw-menu-section">Character Development</div>
        <button
          type="button"
          className="bw-menu-item"
          onClick={() => go('motivations', MOTIVATION_TYPES[0].key)}
        >
          Motivations
        </button>
        <button
          type="button"
          className="bw-menu-item"
          onClick={() => go('fact', DEFAULT_FACT_CATEGORY)}
        >
          Facts
        </button>
        <button
          type="button"
          className="bw-menu-item"
          onClick={() => go('backstory', DEFAULT_BACKSTORY_CATEGORY)}
        >
          Backstory
        </button>
        <div className="bw-menu-section">Story Knowledge</div>
        <button type="button" className="bw-menu-item" onClick={() => go('knowledge', 'reveal')}>
          Story Knowledge
        </button>
        <button type="button" className="bw-menu-cancel" onClick={onClose}>
          Cancel
        </button>
      </>
    );
  } else if (view === 'questions' || view === 'plants') {
    const questions = view === 'questions';
    const types = questions ? QUESTION_TYPES : PLANT_TYPES;
    const items = questions
      ? link
          .questions()
          .filter((q) => questionTouches(q, place.slot))
          .map((q) => ({ id: q.id, type: q.type, label: shortLabel(q.text) }))
      : link
          .plants()
          .filter((p) => plantTouches(p, place.slot))
          .map((p) => ({ id: p.id, type: p.type, label: shortLabel(p.name) }));
    const shown = items.filter((item) => filter === '' || item.type === filter);
    const kind = questions ? 'Story Question' : 'Plant';
    body = (
      <>
        <Back
          onBack={() => go('root')}
          title={questions ? 'Story Questions' : 'Plants & Pay-offs'}
        />
        <Chips list={types} value={filter} onChange={setFilter} all />
        <div className="bw-menu-list">
          {shown.length === 0 && (
            <div className="bw-menu-empty">
              {filter === ''
                ? 'None defined yet'
                : `No ${vocabularyEntry(types, filter).label} items`}
            </div>
          )}
          {shown.map((item) => {
            const entry = vocabularyEntry(types, item.type);
            return (
              <button
                key={item.id}
                type="button"
                className="bw-menu-item"
                onClick={() =>
                  onTag({
                    type: questions ? 'sq' : 'plant',
                    id: item.id,
                    label: item.label,
                    colour: entry.colour,
                  })
                }
              >
                <span className="bw-type-badge" style={{ background: entry.colour }}>
                  {entry.label.slice(0, 2).toUpperCase()}
                </span>
                {item.label}
              </button>
            );
          })}
        </div>
        <button
          type="button"
          className="bw-menu-item is-new"
          onClick={() =>
            go(questions ? 'new-question' : 'new-plant', questions ? 'central' : 'object')
          }
        >
          + New {kind}…
        </button>
      </>
    );
  } else if (view === 'new-question' || view === 'new-plant') {
    const questions = view === 'new-question';
    const kind = questions ? 'Story Question' : 'Plant';
    const types = questions ? QUESTION_TYPES : PLANT_TYPES;
    const create = () => {
      const name = typed.trim();
      if (!name) return;
      const colour = vocabularyEntry(types, type).colour;
      if (questions) {
        const question = newStoryQuestion(name, type, place, now);
        link.addQuestion(question);
        onTag({ type: 'sq', id: question.id, label: shortLabel(question.text), colour });
      } else {
        const plant = newPlant(name, type, place, now);
        link.addPlant(plant);
        onTag({ type: 'plant', id: plant.id, label: plant.name, colour });
      }
    };
    body = (
      <>
        <Back onBack={() => go(questions ? 'questions' : 'plants')} title={`New ${kind}`} />
        <input
          className="bw-menu-field"
          autoFocus
          value={typed}
          placeholder={questions ? 'Story question text…' : 'Plant name…'}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') create();
          }}
        />
        <div className="bw-menu-label">Type</div>
        <Chips list={types} value={type} onChange={setType} />
        <div className="bw-menu-actions">
          <button type="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="bw-primary" disabled={!typed.trim()} onClick={create}>
            Create &amp; Tag
          </button>
        </div>
      </>
    );
  } else if (view === 'motivations') {
    body = (
      <>
        <Back onBack={() => go('root')} title="Motivations" />
        <div className="bw-menu-label">Motivation type</div>
        <select
          className="bw-menu-field"
          value={type}
          aria-label="Motivation type"
          onChange={(event) => setType(event.target.value)}
        >
          {MOTIVATION_TYPES.map((entry) => (
            <option key={entry.key} value={entry.key}>
              {entry.label}
            </option>
          ))}
        </select>
        <div className="bw-menu-list">
          {chars.length === 0 && <div className="bw-menu-empty">No characters in this beat</div>}
          {chars.map((name) => (
            <button
              key={name}
              type="button"
              className="bw-menu-item"
              onClick={() => {
                link.addMotivation(name, newMotivation(type, text, now));
                onTag({
                  type: 'motivation',
                  id: characterTagId(name),
                  label: name,
                  colour: '#3b82f6',
                });
              }}
            >
              {name}
            </button>
          ))}
        </div>
      </>
    );
  } else if (view === 'fact' || view === 'backstory') {
    const fact = view === 'fact';
    const categories = fact ? FACT_CATEGORIES : BACKSTORY_CATEGORIES;
    const people = link.characters();
    const save = () => {
      if (!text.trim() || !person) return;
      const category = vocabularyEntry(categories, type);
      const entry = newCharacterNote(category.key, text, place.slot, now);
      link.addCharacterNote(fact ? 'charFacts' : 'charBackstory', person, entry);
      onTag({
        type: fact ? 'fact' : 'backstory',
        id: entry.id,
        label: `${person}: ${category.label}`,
        colour: category.colour,
      });
    };
    body = (
      <>
        <Back onBack={() => go('root')} title={`Save as ${fact ? 'Fact' : 'Backstory'}`} />
        <blockquote className="bw-menu-quote">“{text.slice(0, 120)}”</blockquote>
        <div className="bw-menu-label">Character</div>
        <div className="bw-chips">
          {people.map((name) => (
            <button
              key={name}
              type="button"
              className={person === name ? 'is-on' : ''}
              onClick={() => setPerson(name)}
            >
              {name}
            </button>
          ))}
        </div>
        <div className="bw-menu-label">Category</div>
        <Chips list={categories} value={type} onChange={setType} />
        <div className="bw-menu-actions">
          <button type="button" onClick={onClose}>
            Cancel
          </button>
          <button
            type="button"
            className="bw-primary"
            disabled={!text.trim() || !person}
            onClick={save}
          >
            Save
          </button>
        </div>
      </>
    );
  } else {
    const save = () => {
      if (!text.trim()) return;
      const item = newKnowledgeItem(text, type, place, now);
      link.addKnowledge(item);
      onTag({
        type: 'knowledge',
        id: item.id,
        label: item.name,
        colour: vocabularyEntry(KNOWLEDGE_TYPES, type).colour,
      });
    };
    body = (
      <>
        <Back onBack={() => go('root')} title="Save as Story Knowledge" />
        <blockquote className="bw-menu-quote">“{text.slice(0, 120)}”</blockquote>
        <div className="bw-menu-label">Type</div>
        <Chips list={KNOWLEDGE_TYPES} value={type} onChange={setType} />
        <div className="bw-menu-actions">
          <button type="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="bw-primary" disabled={!text.trim()} onClick={save}>
            Save
          </button>
        </div>
      </>
    );
  }

  const left = Math.min(state.x, window.innerWidth - 300);
  const top = Math.min(state.y, window.innerHeight - 360);
  return (
    <div
      ref={box}
      className="bw-menu"
      role="menu"
      style={{ left: Math.max(8, left), top: Math.max(8, top) }}
      onKeyDown={(event) => {
        if (event.key === 'Escape') {
          event.preventDefault();
          event.stopPropagation();
          onClose();
        }
      }}
    >
      {body}
    </div>
  );
}
