// A small DevTools proxy: Qt's web engine does not implement Browser.setDownloadBehavior, which
// Playwright sends when it connects; the proxy answers that one call and forwards the rest.
import { WebSocket, WebSocketServer } from 'ws';

const ANSWERED_LOCALLY = new Set(['Browser.setDownloadBehavior']);

export interface CdpProxy {
  endpoint: string;
  close(): Promise<void>;
}

export function startCdpProxy(upstreamUrl: string): Promise<CdpProxy> {
  return new Promise((resolve, reject) => {
    const server = new WebSocketServer({
      host: '127.0.0.1',
      port: 0,
      maxPayload: 256 * 1024 * 1024,
    });
    server.on('error', reject);
    server.on('connection', (client) => {
      const upstream = new WebSocket(upstreamUrl, {
        perMessageDeflate: false,
        maxPayload: 256 * 1024 * 1024,
      });
      const queued: string[] = [];
      // DevTools takes text frames only: queued messages stay strings.
      upstream.on('open', () => {
        for (const message of queued.splice(0)) upstream.send(message);
      });
      upstream.on('message', (data, isBinary) => client.send(data, { binary: isBinary }));
      upstream.on('close', () => client.close());
      upstream.on('error', () => client.close());
      client.on('close', () => upstream.close());
      client.on('message', (data) => {
        const text = data.toString();
        let message: { id?: number; method?: string; sessionId?: string } = {};
        try {
          message = JSON.parse(text) as typeof message;
        } catch {
          // Not JSON: forward untouched.
        }
        if (message.method && ANSWERED_LOCALLY.has(message.method)) {
          const reply: Record<string, unknown> = { id: message.id, result: {} };
          if (message.sessionId) reply.sessionId = message.sessionId;
          client.send(JSON.stringify(reply));
          return;
        }
        if (upstream.readyState === WebSocket.OPEN) upstream.send(text);
        else queued.push(text);
      });
    });
    server.on('listening', () => {
      const address = server.address();
      const port = typeof address === 'object' && address ? address.port : 0;
      const path = new URL(upstreamUrl).pathname;
      resolve({
        endpoint: `ws://127.0.0.1:${port}${path}`,
        close: () =>
          new Promise<void>((done) => {
            for (const client of server.clients) client.terminate();
            server.close(() => done());
          }),
      });
    });
  });
}
