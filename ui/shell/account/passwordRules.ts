// The service refuses shorter passwords; the forms say so before a request is made.
export const MIN_PASSWORD_LENGTH = 10;
export const PASSWORD_HINT = 'Minimum 10 characters';
