// Why the last write of whole files failed.
#pragma once

namespace orvanel {

// The system's error number of this thread's last writeFileAtomic (datafolder.h) that failed
// (ENOSPC for a full disk, EROFS, EACCES…), 0 after one that worked.
int lastWriteError();

}  // namespace orvanel
