// The New Project dialog: a category list on the left, the category's templates on the right.
import { useCallback, useState } from 'react';
import { TEMPLATE_CATEGORIES, templateSlotsLabel, templateSummary } from '../logic/templates';
import type { ProjectTemplate, TemplateCategory } from '../logic/templates';
import { Dialog } from './Dialog';
import { usePlannerServices } from './context';

export function NewProjectDialog() {
  const { ws, files } = usePlannerServices();
  const [category, setCategory] = useState<TemplateCategory>(TEMPLATE_CATEGORIES[0]);
  const [selected, setSelected] = useState<ProjectTemplate | null>(
    TEMPLATE_CATEGORIES[0].templates[0],
  );
  const cancel = useCallback(() => ws.showDialog(null), [ws]);
  const create = () => {
    if (!selected) return;
    ws.showDialog(null);
    void files.newProjectFromTemplate(selected.id);
  };

  return (
    <Dialog
      title="New Project"
      wide
      onDismiss={cancel}
      buttons={[
        { label: 'Cancel', onClick: cancel },
        { label: 'Create Project', tone: 'primary', disabled: !selected, onClick: create },
      ]}
    >
      <p className="planner-dialog-lead">
        Choose a starting structure — you can adjust everything after.
      </p>
      <div className="new-project">
        <ul className="new-project-categories" role="listbox" aria-label="Categories">
          {TEMPLATE_CATEGORIES.map((entry) => (
            <li key={entry.id}>
              <button
                type="button"
                role="option"
                aria-selected={entry.id === category.id}
                className={entry.id === category.id ? 'is-selected' : ''}
                onClick={() => {
                  setCategory(entry);
                  setSelected(entry.templates[0] ?? null);
                }}
              >
                <span>{entry.label}</span>
                <span className="new-project-count">{entry.templates.length}</span>
              </button>
            </li>
          ))}
        </ul>
        <div className="new-project-tiles" role="listbox" aria-label="Templates">
          {category.templates.map((template) => (
            <button
              key={template.id}
              type="button"
              role="option"
              aria-selected={selected?.id === template.id}
              className={`new-project-tile${selected?.id === template.id ? ' is-selected' : ''}`}
              onClick={() => setSelected(template)}
              onDoubleClick={() => {
                setSelected(template);
                ws.showDialog(null);
                void files.newProjectFromTemplate(template.id);
              }}
            >
              <span className="new-project-tile-name">{template.name}</span>
              <span className="new-project-tile-size">
                {template.boards ? template.boards.join(' · ') : templateSlotsLabel(template)}
              </span>
              <span className="new-project-tile-description">{template.description}</span>
            </button>
          ))}
        </div>
      </div>
      <p className="new-project-footer">
        {selected ? templateSummary(selected) : 'Select a template to continue'}
      </p>
    </Dialog>
  );
}
