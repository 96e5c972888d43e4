import { describe, expect, it } from 'vitest';
import { DEFAULT_CONTENT_BASE_URL, readConfig } from './config';

describe('interface settings', () => {
  it.each([
    [undefined, DEFAULT_CONTENT_BASE_URL],
    [{}, DEFAULT_CONTENT_BASE_URL],
    [{ contentBaseUrl: '' }, DEFAULT_CONTENT_BASE_URL],
    [{ contentBaseUrl: 42 }, DEFAULT_CONTENT_BASE_URL],
    [{ contentBaseUrl: 'http://127.0.0.1:9000' }, 'http://127.0.0.1:9000'],
    [{ contentBaseUrl: 'https://content.test//' }, 'https://content.test'],
  ])('the content service of %j is %s', (injected, expected) => {
    expect(readConfig(injected).contentBaseUrl).toBe(expected);
  });

  it('keeps the analytics tag off unless an identifier is given', () => {
    expect(readConfig({}).analyticsMeasurementId).toBe('');
    expect(readConfig({ analyticsMeasurementId: 'G-ABCD1234' }).analyticsMeasurementId).toBe(
      'G-ABCD1234',
    );
  });
});
