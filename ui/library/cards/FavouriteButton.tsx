// The heart that saves a technique or a psych card to the writer's favourites. It never
// performs the action of the card it sits on.
import type { MouseEvent } from 'react';
import { useFavourites, usePsychFavourites } from '../../shell';

function Heart({ filled }: { filled: boolean }) {
  return (
    <svg viewBox="0 0 24 24" width="16" height="16" aria-hidden="true">
      <path
        d="M12 20.5s-7.5-4.6-9.3-9.2C1.4 8 3.4 4.5 7 4.5c2 0 3.4 1.1 5 3 1.6-1.9 3-3 5-3 3.6 0 5.6 3.5 4.3 6.8-1.8 4.6-9.3 9.2-9.3 9.2z"
        fill={filled ? 'currentColor' : 'none'}
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinejoin="round"
      />
    </svg>
  );
}

interface HeartButtonProps {
  saved: boolean;
  overlay?: boolean;
  onToggle(): void;
}

function HeartButton({ saved, overlay, onToggle }: HeartButtonProps) {
  const stop = (event: MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
  return (
    <button
      type="button"
      className={`lib-heart${saved ? ' is-saved' : ''}${overlay ? ' is-overlay' : ''}`}
      aria-label={saved ? 'Remove from favourites' : 'Add to favourites'}
      aria-pressed={saved}
      title={saved ? 'Remove from favourites' : 'Add to favourites'}
      onClick={(event) => {
        stop(event);
        onToggle();
      }}
      onPointerDown={(event) => event.stopPropagation()}
      onKeyDown={(event) => event.stopPropagation()}
    >
      <Heart filled={saved} />
    </button>
  );
}

export function FavouriteButton({ id, overlay }: { id: number; overlay?: boolean }) {
  const { isFavourite, toggleFavourite } = useFavourites();
  return (
    <HeartButton saved={isFavourite(id)} overlay={overlay} onToggle={() => toggleFavourite(id)} />
  );
}

/** The same heart on the psych card favourites (keyed by the psych card's own id). */
export function PsychFavouriteButton({ id, overlay }: { id: number; overlay?: boolean }) {
  const { isPsychFavourite, togglePsychFavourite } = usePsychFavourites();
  return (
    <HeartButton
      saved={isPsychFavourite(id)}
      overlay={overlay}
      onToggle={() => togglePsychFavourite(id)}
    />
  );
}
