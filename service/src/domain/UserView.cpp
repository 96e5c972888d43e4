// createdAt is ISO 8601 in UTC so the interface can format it in the writer's locale.
#include "domain/UserView.h"

#include "domain/Text.h"

namespace qc::domain {

nlohmann::json UserView::of(const store::UserRecord& user) {
    return {{"id", user.id},
            {"name", user.name},
            {"email", user.email},
            {"emailVerified", user.emailVerified},
            {"createdAt", Text::isoTime(user.createdAt)}};
}

}  // namespace qc::domain
