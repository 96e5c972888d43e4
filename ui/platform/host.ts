// The typed bridge to the native host: the only code in the interface that touches QWebChannel.
import type { HostArgs, HostCommandName, HostResult } from './hostCommands';

interface Envelope {
  ok: boolean;
  value?: unknown;
  error?: string;
}

interface BridgeObject {
  invoke(id: number, name: string, args: object): void;
  reply: { connect(handler: (id: number, envelope: Envelope) => void): void };
}

interface ChannelGlobals {
  qt?: { webChannelTransport?: unknown };
  QWebChannel?: new (
    transport: unknown,
    ready: (channel: { objects: Record<string, unknown> }) => void,
  ) => unknown;
}

interface Pending {
  resolve(value: unknown): void;
  reject(error: Error): void;
}

let bridgePromise: Promise<BridgeObject> | null = null;
let nextId = 1;
const pending = new Map<number, Pending>();

/** True when the page runs inside the desktop host (the channel transport is present). */
export function isHosted(): boolean {
  return Boolean((globalThis as ChannelGlobals).qt?.webChannelTransport);
}

function connect(): Promise<BridgeObject> {
  if (bridgePromise) return bridgePromise;
  bridgePromise = new Promise<BridgeObject>((resolve, reject) => {
    const globals = globalThis as ChannelGlobals;
    const transport = globals.qt?.webChannelTransport;
    if (!transport || !globals.QWebChannel) {
      reject(new Error('Not running inside the Quillory host'));
      return;
    }
    new globals.QWebChannel(transport, (channel) => {
      const bridge = channel.objects.host as BridgeObject | undefined;
      if (!bridge) {
        reject(new Error('The host bridge is not available'));
        return;
      }
      bridge.reply.connect((id, envelope) => {
        const call = pending.get(id);
        if (!call) return;
        pending.delete(id);
        if (envelope.ok) call.resolve(envelope.value ?? null);
        else call.reject(new Error(envelope.error ?? 'Host command failed'));
      });
      resolve(bridge);
    });
  });
  // A failed connection is not cached: a later call may succeed once the transport exists.
  bridgePromise.catch(() => {
    bridgePromise = null;
  });
  return bridgePromise;
}

let sendingMs = 0;

/** Main-thread time spent handing calls to the bridge so far (serialising and sending them). */
export function hostSendTime(): number {
  return sendingMs;
}

/**
 * Calls a host command. Resolves with its JSON result; rejects with the host's error text
 * (bad arguments, or the operating system's error for file operations).
 */
export async function invoke<N extends HostCommandName>(
  name: N,
  args: HostArgs<N>,
): Promise<HostResult<N>> {
  const bridge = await connect();
  const id = nextId++;
  return new Promise<HostResult<N>>((resolve, reject) => {
    pending.set(id, { resolve: (v) => resolve(v as HostResult<N>), reject });
    const began = performance.now();
    bridge.invoke(id, name, args);
    sendingMs += performance.now() - began;
  });
}
