// The technique library: its pages, and the card family other features draw cards with.
export * from './cards';
export * from './browse';
