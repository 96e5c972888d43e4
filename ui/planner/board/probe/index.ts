// Stack Mode's probe search dialog.
export type { ProbeDialogProps } from './ProbeDialog';
export { ProbeDialog } from './ProbeDialog';
