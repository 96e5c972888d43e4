// What the search shows of a template: templates themselves belong to the template library,
// which hands the search its matches through this shape.

export interface TemplateHit {
  id: string;
  kind: 'structure' | 'stack';
  name: string;
  beatCount: number;
  /** Stack templates: their genres, the first of which is shown. */
  genres?: readonly string[];
}

/** How many template matches the search shows. */
export const TEMPLATE_HIT_LIMIT = 5;

/** The line under a template's name: its kind, its beat count and, for stack templates, genre. */
export function templateMeta(hit: TemplateHit): string {
  const parts = [
    hit.kind === 'structure' ? 'Story Structure' : 'Stack Template',
    `${hit.beatCount} ${hit.beatCount === 1 ? 'beat' : 'beats'}`,
  ];
  const genre = hit.kind === 'stack' ? hit.genres?.[0] : undefined;
  if (genre) parts.push(genre);
  return parts.join(' · ');
}
