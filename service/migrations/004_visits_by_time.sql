-- Visits older than the retention period are deleted by time; the index keeps that delete cheap.
CREATE INDEX visits_by_time ON visits(visited_at);
