/*
 * Qt's message handler is a plain function with no object behind it, so a static pointer leads it
 * to the collector in force.
 */
#include "platform/pictures/PluginMessages.h"

namespace pictures {

PluginMessages::PluginMessages() : m_previous(qInstallMessageHandler(&collect)), m_outer(s_active)
{
    s_active = this;
}

PluginMessages::~PluginMessages()
{
    qInstallMessageHandler(m_previous);
    s_active = m_outer;
}

void PluginMessages::collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!s_active)
        return;
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        if (s_active->m_previous)
            s_active->m_previous(type, context, message);
        return;
    }
    // Line ends go here, as joined() puts in its own separator.
    s_active->m_messages << message.trimmed();
}

} // namespace pictures
