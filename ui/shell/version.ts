// The interface's version; the host carries the same number in its fixed configuration.
export const APP_VERSION = '1.5.19';
export const PRODUCT_NAME = 'Quillory';
