// What the planner offers, beside the sign-in and registration forms.
import { CheckIcon } from './accountIcons';

export const PRODUCT_FEATURES = [
  'Linear and Non-Linear Arrangements',
  'Over 700 Writing Technique Cards with favourites',
  '16 Structure Story Arcs and 61 Character Arcs',
  'Over 500 Genre Scene Template Starters',
  'Story Atlas, The Clinic and Constellations',
  'Plot, Character, Location and Theme Tracking',
  'Heat Maps. Cadence and Tension Waveforms',
  'Pomodoro Sprint Timers and Advanced Word Counts',
] as const;

export function ProductPanel({ title }: { title: string }) {
  return (
    <aside className="auth-panel dark-card" aria-label={title}>
      <p className="auth-panel-kicker">{title}</p>
      <h2 className="auth-panel-headline">The structural layer your writing has been missing.</h2>
      <p className="auth-panel-line">
        Map your scenes visually, track pacing across acts, and diagnose structural problems before
        they derail your draft.
      </p>
      <ul className="auth-panel-list">
        {PRODUCT_FEATURES.map((feature) => (
          <li key={feature}>
            <span className="auth-panel-check">
              <CheckIcon />
            </span>
            {feature}
          </li>
        ))}
      </ul>
    </aside>
  );
}
