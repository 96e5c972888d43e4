// The board: Stack Mode's view of the shown board and its pure logic.
export { StackModeView } from './stack/StackModeView';
