// Small line icons of the account pages, in the current text colour.
import type { ReactNode } from 'react';

function Icon({ size, children }: { size: number; children: ReactNode }) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {children}
    </svg>
  );
}

export function CheckIcon({ size = 12 }: { size?: number }) {
  return (
    <Icon size={size}>
      <path d="M5 12.5l4.2 4.2L19 7" />
    </Icon>
  );
}

export function ArrowLeftIcon({ size = 14 }: { size?: number }) {
  return (
    <Icon size={size}>
      <path d="M19 12H5M11 6l-6 6 6 6" />
    </Icon>
  );
}

export function BrokenLinkIcon({ size = 26 }: { size?: number }) {
  return (
    <Icon size={size}>
      <path d="M10 14a4 4 0 0 0 5.6.2l3-3a4 4 0 0 0-5.6-5.7l-1.3 1.2" />
      <path d="M14 10a4 4 0 0 0-5.6-.2l-3 3a4 4 0 0 0 5.6 5.7l1.3-1.2" />
      <path d="M4 4l2 2M20 20l-2-2" />
    </Icon>
  );
}
