#include "toolkit/catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace toolkit {

namespace {
char kToolName[] = "dotrune";
}

// Qt's translators answer only through a running application; a tool without one gets one of its
// own, without windows.
struct Catalogue::Parts {
    int argc = 1;
    char* argv[2] = {kToolName, nullptr};
    std::unique_ptr<QCoreApplication> application;
    QTranslator translator;
    bool loaded = false;
};

Catalogue::Catalogue(const std::string& path) : parts_(std::make_unique<Parts>()) {
    if (!QCoreApplication::instance())
        parts_->application = std::make_unique<QCoreApplication>(parts_->argc, parts_->argv);
    parts_->loaded = parts_->translator.load(QString::fromStdString(path)) && !parts_->translator.isEmpty() &&
                     QCoreApplication::installTranslator(&parts_->translator);
}

Catalogue::~Catalogue() {
    if (parts_->loaded) QCoreApplication::removeTranslator(&parts_->translator);
}

bool Catalogue::loaded() const { return parts_->loaded; }

}  // namespace toolkit
