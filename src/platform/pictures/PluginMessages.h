#pragma once
// Collects what Qt's image plugins print while one picture is read (libpng
// says "Read Error" on a line of its own), so that a broken file gives one
// warning that carries their words, and a good file with a quirk none. Owns
// the message handler for its lifetime and restores the previous one.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pictures {

class PluginMessages {
public:
    PluginMessages();
    ~PluginMessages();
    PluginMessages(const PluginMessages&) = delete;
    PluginMessages& operator=(const PluginMessages&) = delete;

    QString joined() const { return m_messages.join(QStringLiteral("; ")); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline PluginMessages* s_active = nullptr;
    QtMessageHandler m_previous;
    PluginMessages* m_outer;
    QStringList m_messages;
};

} // namespace pictures
