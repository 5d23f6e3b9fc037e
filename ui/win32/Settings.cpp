// TMainForm's saved settings: values under HKEY_CURRENT_USER, through the
// registry helpers of the platform layer.
#include "MainFrm.h"
#include "Registry.h"

std::u16string TMainForm::ReadSetting(const std::u16string& keyPath,
                                      const std::u16string& valueName,
                                      const std::u16string& fallback) const {
    return lexivane::RegReadString(u"", HKEY_CURRENT_USER, 0, keyPath, valueName, fallback);
}

void TMainForm::WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                             const std::u16string& value) {
    // A failed write is not reported.
    lexivane::RegWriteString(u"", HKEY_CURRENT_USER, 0, keyPath, valueName, value);
}
