#pragma once

#include <memory>
#include <string>

namespace toolkit {

// The translation of a program without windows, such as a tool of the build that writes a text in
// one language: while it lives, translate() gives the texts of the catalogue (a .qm file) read from
// the path, and the English source for a text the catalogue lacks.
class Catalogue {
public:
    explicit Catalogue(const std::string& path);
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // False when the file cannot be read or holds no text; every text then stays English.
    bool loaded() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace toolkit
