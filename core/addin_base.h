// "IAddin" with the defaults of an add-in that does nothing for the host's notifications:
// the module's add-in object overrides what it answers.
#pragma once

#include "host/addin.h"

class CAddinBase : public IAddin {
public:
    void Uninitialize() override {}
    BOOL PreTranslateMessage(HWND, MSG*) override { return FALSE; }
    BOOL BeforeCreateFeature(IFeatureEntry*, HWND, IFeature*, IFeature**, int*) override {
        return TRUE;
    }
    void RefreshServices(LPARAM) override {}
    void HostNotify1(LPARAM) override {}
    void HostNotify2(LPARAM) override {}
    void LoadConfig(LPARAM) override {}
    void HostNotify3(LPARAM) override {}
    void HostNotify4(LPARAM) override {}
    void HostNotify5(LPARAM) override {}
    void HostNotify6(LPARAM) override {}
    void ReloadFontSize(LPARAM) override {}
    void HostNotify7(LPARAM) override {}
    void HostNotify8(LPARAM) override {}
    void HostNotify9(LPARAM) override {}
    void HostNotify10(LPARAM) override {}
    void RequestRightsCache(IKxUser*) override {}
    void HostNotify11(LPARAM) override {}
    void OnFeatureNotify(LPARAM, IFeatureEntry*) override {}
    int OnHostCommand(int, HINSTANCE, LPARAM, LPARAM, LPARAM) override { return 0; }
};
