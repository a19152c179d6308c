#pragma once
// A picture group with an English and a Japanese version. It shows nothing of its own accord: the
// image-language manager switches every live switcher at once when the language is applied.
#include "engine/View.h"
#include "progress/Language.h"

namespace hm {

class ImageLangSwitcher final : public View {
public:
    explicit ImageLangSwitcher(std::string name = "ImageLangSwitcher");
    ~ImageLangSwitcher() override;

    // Hides both pictures, then shows the one of `lang`; a value outside the enum leaves both hidden.
    void SetImageLang(Language lang);

    // Usually children of this view; either may be null.
    View* EnImage = nullptr;
    View* JpImage = nullptr;
};

}  // namespace hm
