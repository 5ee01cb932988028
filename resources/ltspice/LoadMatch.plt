[AC Analysis]
{
   Npanes: 1
   {
      traces: 1 {524290,0,"V(in)"}
      X: ('M',0,0,0,0)
      Y[0]: (' ',0,0,0.1,1.2)
      Y[1]: (' ',0,-180,30,180)
      Log: 0 0 0
      GridStyle: 1
      PltMag: 1
      PltPhi: 0 0
   }
}
