#pragma once

#include "modules/track/kv_setting_table.h"
#include "status/module_registry.h"

#include <QString>

namespace velmar {

// Which Get buttons the track-module page offers.
enum class KvGetMode {
    None = 0,
    SingleModule = 1, // one module that answers Get requests
    AllKvxx = 2,      // the group "All_Kvxx": cmdMS(1) runs the master/slave check
};

// The three panel flags of ShowKvFrames, in its order: which kinds of module the
// shown setting frames are for.
struct KvPanelFlags {
    bool kvAx = false;
    bool kvE = false;
    bool neboR = false;
};

// What the page shows for the selected target.
struct KvPanel {
    QString typeCaption; // lblKvtype
    bool typeShown;
    KvPanelFlags flags;
    KvGetMode getMode;
    bool masterSlaveFrame; // frmMS shown again after the flags hid it (one KvAx module)
};

// The panel for an item code of cboKv: the group codes -4..-1 first, any other code is
// an address whose registry type picks the panel.
KvPanel KvPanelFor(int itemCode, const ModuleRegistry& registry);
// The panel for one module of a kind (its registry type).
KvPanel KvPanelForKind(int type);

// What ShowKvFrames makes of the panel flags.
struct KvFrameVisibility {
    bool kvAxOrKvEFrames; // frmHFI, frmAL, frmDCS, frmPWMM, frmOCD
    bool kvEFrames;       // frmMS, frmPC and the button cmdMS(0)
    bool neboFrames;      // frmAD, FrmLC
    bool bank1;           // optBank(1)
    bool selectBank0;     // "Bank 1" cannot apply: "Bank 0" gets selected

    bool shows(KvFrameGroup group) const;
};
KvFrameVisibility KvFramesFor(KvPanelFlags flags);

} // namespace velmar
