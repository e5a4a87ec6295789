/*
 * Turns requests and replies into single lines of text and back, for the pipes between the program
 * and its viewer process. A request is a fixed word, two percent-encoded names and eight numbers,
 * parted by single spaces; a reply is a fixed prefix and a time. The encoders end each line with a
 * newline, which the readers cut off before decoding.
 */
#include "toolkit/qt/helprequest.h"

#include <QList>
#include <array>

namespace toolkit::qt {

namespace {

constexpr QByteArrayView kShow = "show";
constexpr QByteArrayView kClosedByKey = "closed-by-key ";
// The word, the file, the icon and eight numbers.
constexpr qsizetype kFirstNumber = 3;
constexpr qsizetype kFields = kFirstNumber + 8;

}  // namespace

// Names percent-encoded, so that no space or line end of theirs can split the line.
QByteArray encodeRequest(const HelpRequest& request) {
    // decodeRequest takes these by position, 0 to 3 for the window and 4 to 7 for the frame, so
    // both must change together.
    const std::array numbers = {request.window.x(),      request.window.y(),    request.window.width(),
                                request.window.height(), request.frame.left(),  request.frame.top(),
                                request.frame.right(),   request.frame.bottom()};
    QByteArray line = kShow.toByteArray();
    line += ' ' + QByteArray::fromStdString(request.file).toPercentEncoding();
    line += ' ' + request.icon.toUtf8().toPercentEncoding();
    for (const int number : numbers) line += ' ' + QByteArray::number(number);
    return line + '\n';
}

std::optional<HelpRequest> decodeRequest(QByteArrayView line) {
    const QList<QByteArray> fields = line.toByteArray().split(' ');
    // An empty icon still leaves its empty field between two spaces, so the count stays 3 + 8 =
    // 11.
    if (fields.size() != kFields || fields[0] != kShow) return std::nullopt;
    std::array<int, kFields - kFirstNumber> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        numbers[i] = fields[static_cast<qsizetype>(i) + kFirstNumber].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    HelpRequest request;
    request.file = QByteArray::fromPercentEncoding(fields[1]).toStdString();
    request.icon = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2]));
    request.window = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    request.frame = QMargins(numbers[4], numbers[5], numbers[6], numbers[7]);
    return request;
}

QByteArray encodeClosedByKey(unsigned long keyTime) {
    return kClosedByKey.toByteArray() + QByteArray::number(keyTime) + '\n';
}

std::optional<unsigned long> decodeClosedByKey(QByteArrayView line) {
    if (!line.startsWith(kClosedByKey)) return std::nullopt;
    bool ok = false;
    const unsigned long keyTime = line.sliced(kClosedByKey.size()).toULong(&ok);
    return ok ? std::optional(keyTime) : std::nullopt;
}

}  // namespace toolkit::qt
