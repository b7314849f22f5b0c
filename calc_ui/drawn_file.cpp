/*
 * Lets a caller draw into a memory buffer and writes the bytes to the target only once drawing has
 * succeeded, so a failed drawing leaves the target as it was.
 */
#include "calc_ui/drawn_file.h"

#include <QBuffer>

#include <string_view>

#include "platform/atomic_file.h"

namespace {

class DrawingCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "drawing"; }
    std::string message(int) const override { return "The drawing could not be made"; }
};

}  // namespace

std::error_code drawing_failed() {
    // An error code keeps just a pointer to its category, so the category must outlive the codes
    // made here.
    static const DrawingCategory category;
    return {1, category};
}

bool write_drawn_file(const std::string& path, const std::function<bool(QIODevice&)>& draw,
                      std::error_code& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!draw(buffer)) {
        error = drawing_failed();
        return false;
    }
    const QByteArray& bytes = buffer.data();
    return platform::write_file_atomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
}
