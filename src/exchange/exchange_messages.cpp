#include "exchange/exchange_messages.h"

#include "languages/message_catalog.h"

namespace ImportExport {

int ShowMessage(const QString& key, const QString& A, const QString& B)
{
    return Languages::ShowLocalizedMessage(key, A, B);
}

} // namespace ImportExport
