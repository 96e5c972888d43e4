// The boards popup: every board of the project (switch, rename, delete, drag to reorder) and
// the built-in story examples.
import { useRef, useState } from 'react';
import { DEMOS, DEMO_MEDIA } from '../demos/demoIndex';
import { useWorkspace } from '../state/store';
import type { PlannerBoard } from '../../model';
import { usePlannerServices } from './context';

function RenameField({ board }: { board: PlannerBoard }) {
  const { ws } = usePlannerServices();
  const fresh = useWorkspace((s) => s.renameFresh);
  const [value, setValue] = useState(fresh ? '' : board.name);
  const done = useRef(false);
  const commit = () => {
    if (done.current) return;
    done.current = true;
    ws.renameBoard(board.id, value);
  };
  return (
    <input
      className="boards-rename"
      aria-label="Board name"
      placeholder={board.name}
      value={value}
      autoFocus
      onChange={(event) => setValue(event.target.value)}
      onBlur={commit}
      onKeyDown={(event) => {
        if (event.key === 'Enter') commit();
        if (event.key === 'Escape') {
          event.stopPropagation();
          done.current = true;
          ws.startRename(null);
        }
      }}
    />
  );
}

function BoardRow({ board, shown }: { board: PlannerBoard; shown: boolean }) {
  const { ws } = usePlannerServices();
  const renaming = useWorkspace((s) => s.renamingBoardId === board.id);
  const [dropTarget, setDropTarget] = useState(false);
  return (
    <li
      className={`boards-row${shown ? ' is-shown' : ''}${dropTarget ? ' is-drop-target' : ''}`}
      draggable={!renaming}
      onDragStart={(event) => {
        event.dataTransfer.setData('application/x-quillory-board', board.id);
        event.dataTransfer.effectAllowed = 'move';
      }}
      onDragOver={(event) => {
        if (event.dataTransfer.types.includes('application/x-quillory-board')) {
          event.preventDefault();
          setDropTarget(true);
        }
      }}
      onDragLeave={() => setDropTarget(false)}
      onDrop={(event) => {
        event.preventDefault();
        setDropTarget(false);
        const dragged = event.dataTransfer.getData('application/x-quillory-board');
        if (dragged) ws.reorderBoards(dragged, board.id);
      }}
    >
      <span className="boards-grip" aria-hidden="true">
        ⋮⋮
      </span>
      {renaming ? (
        <RenameField board={board} />
      ) : (
        <button
          type="button"
          className="boards-name"
          title="Click to switch · Double-click to rename"
          onClick={() => void ws.switchBoard(board.id)}
          onDoubleClick={() => ws.startRename(board.id)}
        >
          {board.name}
        </button>
      )}
      <button
        type="button"
        className="boards-icon"
        title="Rename board"
        aria-label="Rename board"
        onClick={() => ws.startRename(board.id)}
      >
        ✎
      </button>
      <button
        type="button"
        className="boards-icon boards-delete"
        title="Delete board"
        aria-label="Delete board"
        onClick={() => ws.showDialog({ kind: 'delete-board', boardId: board.id, name: board.name })}
      >
        ✕
      </button>
    </li>
  );
}

function StoryExamples() {
  const { files, ws } = usePlannerServices();
  return (
    <section className="boards-examples" aria-label="Story Examples">
      <h3 className="boards-heading">Story Examples</h3>
      <p className="boards-examples-lead">
        Load a pre-built story to explore the full feature set. Your current work is not affected.
      </p>
      {DEMO_MEDIA.map((medium) => (
        <div key={medium} className="boards-examples-group">
          <div className="boards-examples-medium">{medium}</div>
          <ul>
            {DEMOS.map((demo, index) =>
              demo.medium !== medium ? null : (
                <li key={demo.title}>
                  <button
                    type="button"
                    className="boards-example"
                    onClick={() => {
                      ws.setBoardsPopup(false);
                      void files.loadDemo(index);
                    }}
                  >
                    <span className="boards-example-title">{demo.title}</span>
                    <span className="boards-example-counts">
                      {demo.boards} {demo.boards === 1 ? 'board' : 'boards'} · {demo.scenes} scene
                      cards
                    </span>
                  </button>
                </li>
              ),
            )}
          </ul>
        </div>
      ))}
    </section>
  );
}

export function BoardsPopup() {
  const { ws } = usePlannerServices();
  const open = useWorkspace((s) => s.boardsPopupOpen);
  const boards = useWorkspace((s) => s.boards);
  const shown = useWorkspace((s) => s.board);
  if (!open) return null;
  const list = boards.map((b) => (b.id === shown?.id ? shown : b));
  return (
    <div className="boards-popup" role="dialog" aria-label="Boards">
      <div className="boards-main">
        <div className="boards-top">
          <h3 className="boards-heading">BOARDS</h3>
          <button
            type="button"
            className="planner-button tone-primary"
            onClick={() => ws.newBoard()}
          >
            New Board
          </button>
        </div>
        <ul className="boards-list">
          {list.map((board) => (
            <BoardRow key={board.id} board={board} shown={board.id === shown?.id} />
          ))}
        </ul>
      </div>
      <StoryExamples />
    </div>
  );
}
