#include "exchange/exchange_messages.h"

#include "platform/prompts.h"

namespace ImportExport {

// STAND-IN until the message catalogue lands.
int ShowMessage(const QString& key, const QString& A, const QString& B)
{
    return Prompts::MsgBox(key + QLatin1Char('|') + A + QLatin1Char('|') + B, Prompts::vbOKOnly, key);
}

} // namespace ImportExport
