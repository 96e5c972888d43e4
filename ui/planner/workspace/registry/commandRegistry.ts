// The planner's commands as data. Menu events, the page's keys, toolbar and panel buttons all
// run a command by its id through one registry, so "is it enabled now" is answered in one place
// and a feature that is not built simply has no command to run.

export interface Command<S> {
  /** What menu events, keys and buttons name it by. */
  id: string;
  /** How the command reads where a writer meets it. */
  label: string;
  /** Whether it may run now, given the page's state; absent means always. */
  when?: (state: S) => boolean;
  /** Runs it; `detail` is what the menu event or button carries (a panel view, a language…). */
  run(detail?: string): void;
}

interface Registration<S> {
  command: Command<S>;
}

export class CommandRegistry<S> {
  // Per id, every live registration in order: the last one answers. A board view that takes
  // over a command the page also provides (adding a track brings it into view in Stack Mode)
  // hands it back simply by unregistering.
  private readonly byId = new Map<string, Registration<S>[]>();
  private readonly listeners = new Set<() => void>();
  private changes = 0;

  /**
   * `subscribeState`, when given, tells of every change of the page state `when` reads, for
   * those that follow which commands are enabled.
   */
  constructor(
    private readonly readState: () => S,
    private readonly subscribeState?: (listener: () => void) => () => void,
  ) {}

  /** Adds a command; returns the function that removes exactly this registration. */
  registerCommand(command: Command<S>): () => void {
    const registration: Registration<S> = { command };
    const stack = this.byId.get(command.id) ?? [];
    stack.push(registration);
    this.byId.set(command.id, stack);
    this.changed();
    let live = true;
    return () => {
      if (!live) return;
      live = false;
      const current = this.byId.get(command.id) ?? [];
      const rest = current.filter((entry) => entry !== registration);
      if (rest.length > 0) this.byId.set(command.id, rest);
      else this.byId.delete(command.id);
      this.changed();
    };
  }

  registerCommands(commands: readonly Command<S>[]): () => void {
    const stops = commands.map((command) => this.registerCommand(command));
    return () => stops.forEach((stop) => stop());
  }

  /** The command that answers `id` now, if any feature has registered one. */
  command(id: string): Command<S> | undefined {
    const stack = this.byId.get(id);
    return stack?.[stack.length - 1]?.command;
  }

  isEnabled(id: string): boolean {
    const command = this.command(id);
    return command !== undefined && this.allows(command);
  }

  /** Runs `id` when it is registered and enabled; returns whether it ran. */
  run(id: string, detail?: string): boolean {
    const command = this.command(id);
    if (!command || !this.allows(command)) return false;
    command.run(detail);
    return true;
  }

  /** Told when a command is added or removed (not when the state behind `when` changes). */
  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /**
   * Told when what is enabled may have changed: a registration, or a change of the page state
   * (when the registry was given a way to follow it).
   */
  watchEnabled(listener: () => void): () => void {
    const stopRegistrations = this.subscribe(listener);
    const stopState = this.subscribeState?.(listener);
    return () => {
      stopRegistrations();
      stopState?.();
    };
  }

  /** Changes with every registration, for components that redraw on one. */
  revision = (): number => this.changes;

  private allows(command: Command<S>): boolean {
    return command.when ? command.when(this.readState()) : true;
  }

  private changed(): void {
    this.changes += 1;
    for (const listener of [...this.listeners]) listener();
  }
}
