#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "toolkit/qt/helprequest.h"

class QProcess;

namespace toolkit::qt {

// The help viewer in a process of its own: the program started again in its help mode. Whatever
// a help file holds can crash, stall or swell only that process; the program never waits for it.
// The first request starts it, a request while it runs shows the file there again and raises it,
// and it ends with its window, when the program ends, and when the program dies.
class HelpProcess : public QObject {
public:
    // The viewer's windows take the platform name given, as the program's own do.
    explicit HelpProcess(QString platformName);
    ~HelpProcess() override;

    void show(const HelpRequest& request);
    // Ends the viewer at once, if it runs.
    void end();
    bool isRunning() const;

    // Called with the key's time when a key, not the window's frame, closed the viewer.
    std::function<void(unsigned long keyTime)> closedByKey;

private:
    void readReplies();

    QString platformName_;
    QPointer<QProcess> process_;
    QByteArray replies_;
};

}  // namespace toolkit::qt
