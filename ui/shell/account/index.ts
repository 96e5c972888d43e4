// The account-access pages and the account page, for the application's route table.
export { AccountPage } from './AccountPage';
export { CheckEmailPage } from './CheckEmailPage';
export { ForgotPasswordPage } from './ForgotPasswordPage';
export { LoginPage } from './LoginPage';
export { RegisterPage } from './RegisterPage';
export { ResetPasswordPage } from './ResetPasswordPage';
export { VerifyEmailPage } from './VerifyEmailPage';
