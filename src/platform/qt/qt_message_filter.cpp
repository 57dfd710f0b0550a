/*
 * Puts a filter in front of Qt's message handler that swallows one warning, known by its opening
 * words, and hands on the rest.
 */
#include "platform/qt/qt_message_filter.h"

#include <QString>
#include <QtGlobal>

namespace mendrix::qt {

namespace {

QtMessageHandler previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    previous(type, context, message);
}

}  // namespace

void DropRuntimeDirNotice() {
    // Installed once only: a second call would store filter itself in previous, and filter would
    // then call itself without end.
    if (!previous) previous = qInstallMessageHandler(filter);
}

}  // namespace mendrix::qt
