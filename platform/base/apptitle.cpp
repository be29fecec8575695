#include "platform/base/apptitle.h"

namespace platform {
namespace {
QString& title()
{
    static QString value;
    return value;
}
} // namespace

QString ApplicationTitle() { return title(); }

void SetApplicationTitle(const QString& value) { title() = value; }

} // namespace platform
